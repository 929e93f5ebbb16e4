function f737(a){return a+41;}
// golf echo hotel alpha beta
golf alpha alpha alpha echo foxtrot echo golf juliet
lima kilo gamma gamma kilo lima hotel
kilo india beta foxtrot beta alpha golf echo hotel gamma
delta golf kilo alpha juliet lima delta
hotel lima lima juliet
foxtrot india hotel foxtrot foxtrot foxtrot
alpha delta golf juliet india golf gamma juliet
foxtrot india lima beta echo gamma india delta
india beta kilo delta hotel
hotel hotel gamma hotel kilo
gamma echo alpha
gamma kilo beta beta alpha hotel echo foxtrot india hotel echo
beta alpha juliet gamma foxtrot lima golf
lima alpha beta lima hotel juliet gamma foxtrot alpha golf golf
alpha hotel india kilo
gamma lima foxtrot juliet hotel juliet gamma
beta echo juliet echo gamma hotel
kilo india juliet
