%% Lexes each Erlang file named on standard input with the compiler's own scanner (erl_scan,
%% comments returned) and prints "path<TAB>code lines<TAB>comment lines" for
%% bench/token_lines.py: the lines each token covers, a string's or a quoted atom's by its text.
-module(erlang_tokens).
-mode(compile).

main(_) ->
    io:setopts(standard_io, [binary]),
    loop().

loop() ->
    case io:get_line(standard_io, "") of
        eof -> ok;
        Line ->
            Path = string:trim(Line, trailing, "\n"),
            catch lex(Path),
            loop()
    end.

lex(Path) ->
    {ok, Bin} = file:read_file(Path),
    Chars = case unicode:characters_to_list(Bin, utf8) of
                L when is_list(L) -> L;
                _ -> binary_to_list(Bin)
            end,
    case erl_scan:string(Chars, {1, 1}, [return_comments, text]) of
        {ok, Tokens, _} ->
            {Code, Comment} = lists:foldl(fun cover/2, {[], []}, Tokens),
            io:put_chars([Path, $\t, ranges(Code), $\t, ranges(Comment), $\n]);
        _ ->
            skipped
    end.

cover(Token, {Code, Comment}) ->
    First = erl_scan:line(Token),
    Text = string:trim(case erl_scan:text(Token) of undefined -> ""; T -> T end, trailing, [$\s, $\t, $\r, $\n, "\r\n"]),
    Last = First + length([C || C <- Text, C =:= $\n]),
    Lines = lists:seq(First, Last),
    case element(1, Token) of
        comment -> {Code, Lines ++ Comment};
        _ -> {Lines ++ Code, Comment}
    end.

ranges(Lines) ->
    lists:join(",", [integer_to_list(L) || L <- lists:usort(Lines)]).
