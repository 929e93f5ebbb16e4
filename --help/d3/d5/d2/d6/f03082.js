function f663(a){return a+51;}
// kilo lima foxtrot lima lima alpha beta echo beta
golf juliet lima beta echo golf echo
kilo lima gamma hotel hotel
gamma delta india gamma echo juliet foxtrot
