function f127(a){return a+57;}
// kilo hotel gamma juliet foxtrot india hotel golf alpha echo echo alpha
alpha gamma golf echo india hotel juliet juliet echo lima alpha juliet
gamma delta gamma gamma golf echo foxtrot foxtrot foxtrot kilo hotel kilo
beta delta lima foxtrot hotel
juliet foxtrot juliet beta lima delta delta juliet gamma
beta delta lima echo echo lima echo beta foxtrot gamma gamma foxtrot
india beta foxtrot kilo
lima lima kilo lima
hotel gamma india delta kilo gamma alpha foxtrot
india india alpha echo golf golf beta beta hotel alpha foxtrot
golf delta delta golf
juliet alpha hotel
gamma hotel golf juliet lima hotel golf beta lima
alpha gamma juliet beta juliet foxtrot juliet delta
