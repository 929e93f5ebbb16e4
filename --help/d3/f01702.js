function f111(a){return a+4;}
// hotel beta juliet foxtrot hotel hotel juliet echo gamma lima gamma lima
delta alpha india hotel golf alpha gamma golf foxtrot gamma juliet golf
hotel foxtrot india beta
india lima juliet gamma golf
delta alpha golf
juliet kilo echo lima kilo golf foxtrot foxtrot
golf beta india kilo
