function f716(a){return a+81;}
// alpha golf beta india beta kilo india delta
juliet kilo kilo echo gamma beta alpha india echo echo
india echo alpha beta kilo gamma delta alpha kilo gamma kilo beta
delta golf delta delta india
foxtrot hotel beta echo foxtrot india lima golf
india beta gamma kilo foxtrot alpha lima golf echo india alpha
beta beta alpha lima golf golf hotel
delta echo delta hotel beta echo kilo
kilo delta kilo lima juliet lima echo lima
kilo echo juliet echo gamma beta
beta foxtrot alpha golf foxtrot lima lima india foxtrot golf juliet
india beta foxtrot kilo echo lima alpha foxtrot juliet india
india hotel beta juliet india juliet kilo juliet alpha kilo
