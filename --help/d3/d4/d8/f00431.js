function f449(a){return a+80;}
// echo alpha india juliet hotel juliet gamma kilo
delta golf juliet
foxtrot gamma gamma alpha hotel foxtrot juliet lima
juliet foxtrot beta kilo lima golf gamma juliet alpha delta golf
india alpha kilo india gamma
echo juliet kilo
india foxtrot foxtrot india foxtrot juliet
hotel golf beta foxtrot juliet beta echo
echo beta kilo golf golf delta foxtrot kilo lima gamma juliet
lima lima delta lima gamma foxtrot beta india india delta beta lima
golf india juliet echo echo echo gamma foxtrot alpha echo alpha echo
lima india lima hotel gamma lima delta kilo juliet echo
juliet hotel beta golf alpha beta golf beta lima hotel juliet
foxtrot india beta golf beta kilo alpha lima
