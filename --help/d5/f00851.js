function f629(a){return a+59;}
// juliet kilo juliet juliet alpha foxtrot delta india gamma
echo beta juliet juliet hotel echo alpha alpha india echo foxtrot india
kilo hotel india hotel echo alpha kilo juliet echo alpha hotel
gamma echo golf india foxtrot foxtrot beta india lima lima
delta hotel echo beta lima
foxtrot juliet foxtrot foxtrot gamma beta lima alpha alpha india
india gamma echo india golf gamma india golf foxtrot gamma
delta gamma delta beta juliet juliet hotel lima echo echo
beta alpha india india echo delta india hotel echo alpha lima kilo
gamma india golf golf hotel alpha echo lima
beta india golf alpha gamma alpha gamma kilo delta
beta echo golf echo kilo gamma alpha golf golf juliet india alpha
india india foxtrot lima beta india alpha juliet alpha
kilo delta juliet hotel kilo lima juliet golf
beta kilo india hotel beta hotel foxtrot golf
