(* Lexes each OCaml file named on standard input with the compiler's own lexer (compiler-libs:
   Lexer.token, its comments from Lexer.comments, documentation comments read as comments)
   and prints "path<TAB>code lines<TAB>comment lines" for bench/token_lines.py: the lines
   each token and each comment covers. Files the lexer rejects are left out.
     ocaml -I +compiler-libs ocamlcommon.cma bench/ocaml_tokens.ml < list *)

let lines_of table first last =
  for l = first to last do
    Hashtbl.replace table l ()
  done

let ranges table =
  Hashtbl.fold (fun l () acc -> l :: acc) table []
  |> List.sort compare |> List.map string_of_int |> String.concat ","

let lex path =
  let ic = open_in_bin path in
  let text = really_input_string ic (in_channel_length ic) in
  close_in ic;
  let lexbuf = Lexing.from_string text in
  Location.init lexbuf path;
  Lexer.init ();
  Lexer.handle_docstrings := false;
  let code = Hashtbl.create 256 and comment = Hashtbl.create 64 in
  let rec loop () =
    match Lexer.token lexbuf with
    | Parser.EOF -> ()
    | _ ->
        lines_of code lexbuf.Lexing.lex_start_p.Lexing.pos_lnum lexbuf.Lexing.lex_curr_p.Lexing.pos_lnum;
        loop ()
  in
  loop ();
  List.iter
    (fun (_, (loc : Location.t)) -> lines_of comment loc.loc_start.pos_lnum loc.loc_end.pos_lnum)
    (Lexer.comments ());
  print_string (path ^ "\t" ^ ranges code ^ "\t" ^ ranges comment ^ "\n")

let () =
  try
    while true do
      let path = input_line stdin in
      try lex path with _ -> ()
    done
  with End_of_file -> ()
