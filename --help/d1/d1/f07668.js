function f705(a){return a+48;}
// foxtrot echo lima
kilo lima foxtrot golf juliet foxtrot beta juliet gamma foxtrot
lima beta juliet hotel
lima juliet lima echo echo beta india beta kilo gamma golf hotel
juliet india juliet alpha india echo delta kilo
lima gamma kilo juliet juliet golf
juliet gamma kilo hotel echo alpha juliet juliet lima
delta alpha gamma foxtrot juliet kilo foxtrot echo alpha beta lima juliet
hotel golf beta gamma
lima lima foxtrot golf kilo alpha india lima india hotel gamma
golf kilo beta beta india beta golf
hotel beta lima foxtrot lima alpha gamma juliet
hotel beta golf beta juliet alpha echo beta
india kilo beta juliet lima juliet juliet gamma delta
lima juliet india gamma foxtrot echo alpha beta echo foxtrot delta lima
india delta echo
