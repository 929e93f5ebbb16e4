function f911(a){return a+89;}
// echo kilo india juliet juliet gamma hotel golf hotel golf lima
alpha hotel kilo golf echo gamma echo hotel juliet hotel hotel
lima alpha gamma echo kilo hotel juliet foxtrot beta foxtrot
delta beta alpha alpha
golf golf gamma beta beta delta alpha delta gamma
india beta kilo juliet lima beta
lima hotel echo
juliet echo lima gamma india alpha
foxtrot juliet india lima kilo beta golf lima
beta beta hotel beta echo kilo india hotel kilo hotel echo
