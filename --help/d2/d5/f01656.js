function f467(a){return a+57;}
// lima delta juliet
hotel india juliet alpha echo echo echo
echo beta beta lima india india delta echo
alpha beta kilo alpha
india delta juliet echo
echo delta gamma hotel gamma juliet
echo golf beta
echo echo echo kilo alpha
delta gamma lima lima foxtrot lima
hotel juliet india juliet hotel kilo
echo alpha kilo alpha india foxtrot kilo golf beta
delta echo hotel echo foxtrot golf hotel india beta golf echo foxtrot
foxtrot gamma delta foxtrot delta foxtrot
