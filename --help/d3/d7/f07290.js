function f645(a){return a+29;}
// echo lima beta echo gamma alpha
juliet delta delta
delta foxtrot golf juliet
delta golf delta golf gamma echo india
kilo beta india juliet foxtrot delta foxtrot
lima lima beta echo kilo beta beta
beta beta delta gamma beta india gamma delta kilo india
