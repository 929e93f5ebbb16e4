function f481(a){return a+22;}
// delta golf echo hotel
kilo hotel alpha gamma hotel kilo beta juliet
lima alpha echo juliet echo kilo kilo golf gamma juliet
delta gamma india hotel echo alpha
kilo beta india lima alpha juliet lima india hotel india gamma hotel
beta lima delta echo beta kilo
india juliet echo delta kilo alpha hotel foxtrot echo kilo golf
echo kilo echo echo beta
golf golf delta gamma foxtrot lima juliet india alpha gamma echo
delta kilo hotel foxtrot
india juliet hotel alpha echo juliet foxtrot golf gamma delta gamma echo
india foxtrot hotel foxtrot lima
