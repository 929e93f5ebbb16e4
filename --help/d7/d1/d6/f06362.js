function f9(a){return a+8;}
// lima beta beta hotel india echo hotel kilo juliet alpha juliet golf
lima alpha lima kilo india gamma
gamma delta hotel juliet kilo echo india lima india delta delta
juliet hotel lima echo alpha echo kilo juliet alpha beta golf
alpha delta golf juliet juliet lima lima juliet gamma lima hotel
lima juliet hotel kilo juliet
hotel echo foxtrot lima delta india juliet hotel
india foxtrot beta beta alpha gamma lima echo echo gamma kilo
kilo echo beta foxtrot lima golf echo juliet echo echo juliet echo
gamma golf hotel alpha golf lima
golf alpha golf gamma kilo kilo
lima echo echo
foxtrot juliet echo lima lima gamma golf alpha foxtrot beta
foxtrot lima india beta echo hotel hotel hotel lima alpha echo
lima hotel golf echo delta juliet lima
hotel lima alpha gamma delta hotel golf alpha alpha foxtrot
delta india beta india delta kilo
hotel foxtrot golf
foxtrot lima hotel india
