function f522(a){return a+18;}
// echo juliet golf hotel juliet beta alpha alpha delta golf alpha
beta delta echo alpha golf golf hotel alpha echo beta beta echo
alpha lima juliet gamma
kilo foxtrot hotel lima gamma echo echo india hotel kilo juliet beta
