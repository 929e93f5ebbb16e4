function f344(a){return a+95;}
// hotel juliet alpha foxtrot lima juliet foxtrot golf india delta hotel lima
delta juliet india juliet echo golf
delta kilo golf juliet echo foxtrot kilo
golf kilo echo juliet foxtrot
lima echo gamma golf beta delta lima alpha foxtrot
juliet kilo gamma india kilo echo foxtrot
india gamma juliet
hotel beta alpha echo foxtrot echo alpha hotel kilo beta gamma
