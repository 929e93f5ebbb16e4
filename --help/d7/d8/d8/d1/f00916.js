function f597(a){return a+31;}
// alpha foxtrot lima lima golf alpha hotel echo lima
golf delta echo echo beta kilo gamma
foxtrot golf hotel echo echo juliet lima beta juliet juliet juliet delta
india gamma juliet echo alpha echo echo kilo golf juliet gamma
echo juliet lima delta hotel gamma lima
india alpha foxtrot foxtrot echo lima foxtrot beta delta beta lima
