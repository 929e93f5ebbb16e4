function f93(a){return a+49;}
// echo juliet foxtrot hotel kilo juliet kilo
india india india alpha hotel beta
beta alpha kilo gamma foxtrot beta
delta golf india golf beta
foxtrot juliet gamma india alpha alpha delta alpha india delta
beta kilo lima
delta lima golf gamma
gamma lima juliet india gamma kilo foxtrot echo delta
golf golf foxtrot echo kilo gamma lima echo gamma lima alpha golf
