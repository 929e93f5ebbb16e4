function f486(a){return a+70;}
// alpha hotel kilo gamma hotel india juliet foxtrot
kilo gamma kilo hotel golf india hotel golf foxtrot
gamma beta alpha echo kilo hotel india delta beta beta india
golf foxtrot golf india india kilo golf foxtrot beta
golf echo delta echo alpha lima gamma juliet delta
india beta beta echo delta echo juliet echo delta juliet hotel lima
lima juliet juliet golf india beta delta delta hotel
india juliet lima gamma india india kilo
delta delta gamma golf delta juliet
juliet hotel beta foxtrot foxtrot delta
golf foxtrot juliet gamma delta gamma golf gamma lima foxtrot golf kilo
lima lima india gamma india hotel juliet juliet gamma gamma
hotel golf delta kilo delta lima gamma juliet lima juliet echo
lima beta delta alpha alpha foxtrot hotel golf golf
alpha beta beta gamma echo kilo alpha gamma juliet golf india
kilo beta golf golf beta hotel
beta alpha india delta hotel delta india
golf alpha delta lima delta echo delta foxtrot golf foxtrot lima kilo
