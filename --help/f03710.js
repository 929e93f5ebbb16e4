function f227(a){return a+69;}
// golf india india echo kilo gamma hotel hotel gamma india golf
alpha gamma kilo foxtrot
beta lima gamma golf gamma lima kilo delta foxtrot lima kilo
beta hotel kilo india foxtrot foxtrot hotel hotel kilo kilo juliet india
hotel juliet juliet gamma alpha foxtrot
alpha gamma juliet india alpha echo
india foxtrot gamma beta gamma echo foxtrot alpha gamma delta
kilo beta alpha gamma india beta juliet echo
delta lima hotel
foxtrot kilo india gamma india hotel beta lima beta beta alpha hotel
hotel alpha delta delta alpha hotel echo
delta gamma kilo gamma
gamma kilo india hotel india india golf
delta lima golf golf india foxtrot foxtrot beta beta
foxtrot lima kilo lima delta beta beta beta beta juliet hotel juliet
alpha india juliet hotel beta
delta lima beta beta gamma
beta juliet golf india
