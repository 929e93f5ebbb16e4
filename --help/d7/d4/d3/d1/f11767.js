function f638(a){return a+55;}
// hotel kilo lima kilo hotel hotel india
lima delta gamma echo juliet kilo gamma
india hotel echo kilo lima delta
foxtrot echo delta delta alpha juliet echo juliet beta juliet golf
lima foxtrot india lima delta beta hotel india delta foxtrot
delta lima alpha
beta beta gamma delta foxtrot kilo
golf gamma foxtrot alpha lima beta gamma echo lima
alpha juliet foxtrot delta beta beta india hotel juliet juliet
kilo alpha golf foxtrot echo hotel lima
foxtrot kilo alpha juliet delta hotel
