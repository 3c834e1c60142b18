;;; Lexes each Common Lisp file named on standard input with SBCL's own reader and prints
;;; "path<TAB>code lines<TAB>comment lines" for bench/token_lines.py. Between the forms the
;;; file is walked by its comment syntax (";" and nested "#| |#"); every other datum (string,
;;; character, symbol, number, reader macro and its form) is read by the reader itself, with
;;; *read-suppress* so that no package or feature need exist, and the lines it spans are code.
;;; Files the reader rejects are left out.
;;;     sbcl --script bench/lisp_tokens.lisp < list
(defun lex (text)
  (let ((starts (list 0)) (code '()) (comment '()))
    (loop for i from 0 below (length text)
          when (char= (char text i) #\Newline) do (push (1+ i) starts))
    (let* ((starts (coerce (nreverse starts) 'vector))
           (p (make-string-input-stream text)))
      (labels ((line-of (pos)
                 (let ((lo 0) (hi (1- (length starts))))
                   (loop while (< lo hi)
                         do (let ((mid (ceiling (+ lo hi) 2)))
                              (if (<= (aref starts mid) pos) (setf lo mid) (setf hi (1- mid)))))
                   (1+ lo)))
               (mark (kind from to)
                 (loop for l from (line-of from) to (line-of (max from to))
                       do (if (eq kind :code) (push l code) (push l comment))))
               (skip-block (depth)
                 (loop for c = (read-char p nil nil)
                       while c
                       do (cond ((and (char= c #\|) (eql (peek-char nil p nil nil) #\#))
                                 (read-char p)
                                 (when (= (decf depth) 0) (return)))
                                ((and (char= c #\#) (eql (peek-char nil p nil nil) #\|))
                                 (read-char p)
                                 (incf depth))))))
        (loop
          (let ((c (peek-char nil p nil nil)) (at (file-position p)))
            (cond ((null c) (return))
                  ((member c '(#\Space #\Tab #\Newline #\Return #\Page #\Linefeed)) (read-char p))
                  ((char= c #\;) (read-line p nil) (mark :comment at at))
                  ((member c '(#\( #\) #\' #\` #\,)) (read-char p) (mark :code at at))
                  ((char= c #\#)
                   (read-char p)
                   (case (peek-char nil p nil nil)
                     (#\| (read-char p) (skip-block 1) (mark :comment at (1- (file-position p))))
                     ;; A feature expression: the form it guards is read on its own, as the
                     ;; reader would read it when the feature holds.
                     ((#\+ #\-) (read-char p)
                      (let ((*read-suppress* t)) (read p))
                      (mark :code at (1- (file-position p))))
                     ;; Prefixes of a form ("#'", "#.", "#(", "#2A", "#0=", "#S"): the form
                     ;; after them, comments inside it too, is walked as any other.
                     ((#\' #\. #\( #\0 #\1 #\2 #\3 #\4 #\5 #\6 #\7 #\8 #\9 #\a #\A #\s #\S)
                      (loop while (digit-char-p (peek-char nil p nil #\x)) do (read-char p))
                      (when (member (peek-char nil p nil nil) '(#\' #\. #\= #\a #\A #\s #\S))
                        (read-char p))
                      (mark :code at at))
                     (t (unread-char #\# p)
                        (let ((*read-suppress* t)) (read p))
                        (mark :code at (1- (file-position p))))))
                  (t (let ((*read-suppress* t)) (read p))
                     (mark :code at (1- (file-position p)))))))))
    (values (remove-duplicates (nreverse code)) (remove-duplicates (nreverse comment)))))

(defun ranges (lines)
  (format nil "~{~a~^,~}" lines))

(loop for path = (read-line *standard-input* nil nil)
      while path
      do (handler-case
             (let ((text (with-open-file (in path :external-format '(:utf-8 :replacement #\?))
                           (let ((s (make-string (file-length in))))
                             (subseq s 0 (read-sequence s in))))))
               (multiple-value-bind (code comment) (lex text)
                 (format t "~a~c~a~c~a~%" path #\Tab (ranges code) #\Tab (ranges comment))))
           (error () nil)))
