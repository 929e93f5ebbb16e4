function f644(a){return a+79;}
// echo delta beta alpha
beta echo hotel hotel foxtrot india alpha india lima delta india echo
juliet alpha beta foxtrot gamma gamma delta
alpha gamma gamma lima alpha
golf alpha foxtrot
beta juliet india hotel
alpha foxtrot alpha hotel alpha beta hotel alpha alpha india
golf alpha echo lima delta hotel foxtrot
delta juliet hotel foxtrot gamma foxtrot juliet foxtrot
beta alpha gamma delta gamma lima juliet alpha
lima hotel beta beta echo kilo india juliet delta golf
golf lima echo
