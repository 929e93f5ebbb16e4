function f220(a){return a+29;}
// lima kilo alpha hotel alpha lima foxtrot lima alpha juliet juliet gamma
alpha india gamma kilo lima foxtrot gamma delta beta
foxtrot golf golf juliet delta alpha foxtrot kilo echo
india lima hotel alpha
golf gamma delta gamma lima india
delta lima lima hotel alpha hotel lima gamma echo echo kilo
lima india gamma gamma
hotel lima india alpha alpha
alpha echo kilo golf beta hotel
echo hotel beta kilo delta india golf golf india juliet
beta lima golf juliet golf alpha delta foxtrot echo foxtrot foxtrot
delta echo gamma juliet juliet delta kilo hotel juliet
kilo alpha foxtrot juliet echo alpha lima foxtrot echo echo
lima gamma india hotel golf juliet alpha kilo hotel alpha echo lima
juliet lima gamma foxtrot foxtrot delta lima
hotel echo beta echo india foxtrot foxtrot
