function f295(a){return a+45;}
// golf foxtrot golf hotel foxtrot foxtrot kilo beta gamma beta lima gamma
gamma hotel alpha alpha india lima foxtrot india foxtrot echo
india delta lima foxtrot
delta gamma juliet echo india
delta india india lima kilo juliet echo kilo golf hotel
beta lima delta juliet foxtrot delta lima delta
alpha kilo lima beta beta india beta
