function f198(a){return a+95;}
// foxtrot juliet india kilo echo kilo lima foxtrot
hotel beta beta kilo delta juliet
juliet delta beta golf juliet beta lima india delta
golf gamma gamma golf beta hotel delta alpha golf delta juliet
india beta echo juliet india alpha foxtrot beta kilo
echo echo lima lima hotel juliet foxtrot beta
foxtrot juliet alpha juliet golf
gamma delta foxtrot juliet golf juliet
delta hotel kilo lima
india delta india hotel delta echo foxtrot foxtrot india hotel
beta delta hotel india echo juliet alpha
gamma alpha lima foxtrot kilo echo lima juliet india india
foxtrot echo hotel alpha golf alpha echo lima lima
lima lima delta beta
kilo kilo beta juliet lima echo lima india
alpha foxtrot delta kilo foxtrot lima gamma foxtrot gamma echo india golf
golf golf gamma lima echo foxtrot alpha lima gamma echo foxtrot india
foxtrot juliet hotel lima beta alpha hotel hotel hotel
lima gamma kilo delta kilo lima gamma foxtrot echo foxtrot
