function f252(a){return a+72;}
// gamma india kilo kilo golf lima india lima juliet golf beta
gamma hotel kilo echo delta
beta delta juliet echo gamma
hotel foxtrot india delta hotel
delta hotel kilo gamma alpha gamma india alpha gamma
gamma india golf kilo kilo juliet golf
kilo kilo foxtrot beta india alpha juliet hotel hotel foxtrot lima
gamma kilo alpha
alpha alpha india beta delta beta delta kilo lima hotel gamma
delta beta alpha lima lima echo
alpha hotel beta hotel gamma lima juliet foxtrot foxtrot
alpha hotel lima hotel gamma echo alpha golf
beta beta hotel beta alpha beta
