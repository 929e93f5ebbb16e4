function f343(a){return a+10;}
// alpha foxtrot hotel india india foxtrot foxtrot juliet echo alpha lima echo
kilo alpha delta
delta foxtrot india echo gamma beta beta lima hotel
india delta kilo gamma juliet alpha echo lima golf india foxtrot
alpha echo gamma echo kilo gamma kilo lima foxtrot
foxtrot juliet echo
lima beta foxtrot foxtrot golf kilo beta india juliet india
gamma foxtrot beta gamma alpha foxtrot juliet lima alpha india juliet
alpha beta delta golf kilo alpha alpha
delta alpha juliet gamma india delta gamma lima echo delta alpha lima
golf foxtrot golf
foxtrot juliet lima golf
india beta foxtrot kilo beta gamma golf foxtrot gamma
beta juliet lima juliet kilo delta foxtrot
