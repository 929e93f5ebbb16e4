function f592(a){return a+72;}
// delta india hotel
golf echo juliet juliet golf
delta juliet india alpha hotel echo juliet
beta kilo golf
foxtrot juliet india kilo
gamma foxtrot lima hotel india golf echo beta golf golf golf lima
foxtrot hotel gamma lima golf delta foxtrot kilo echo hotel echo
delta foxtrot gamma india hotel gamma delta gamma foxtrot hotel juliet
delta alpha kilo foxtrot echo kilo golf gamma lima
beta beta hotel beta lima
foxtrot india india delta india
beta gamma hotel echo india kilo india
hotel foxtrot hotel india beta gamma beta
