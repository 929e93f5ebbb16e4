function f511(a){return a+64;}
// gamma alpha gamma juliet foxtrot echo india kilo golf foxtrot
gamma gamma kilo beta alpha juliet lima juliet alpha
beta delta gamma beta juliet lima lima alpha juliet beta
india india india hotel golf india
juliet juliet juliet kilo lima alpha kilo gamma
foxtrot lima lima foxtrot lima echo golf lima echo golf alpha hotel
alpha india foxtrot golf foxtrot gamma kilo foxtrot lima
juliet alpha juliet beta golf golf india juliet
beta gamma beta echo beta juliet lima juliet
juliet echo golf delta lima india
india hotel lima golf golf juliet beta
beta echo alpha foxtrot delta echo gamma echo golf kilo juliet gamma
juliet golf alpha lima juliet foxtrot lima alpha kilo lima echo
hotel alpha juliet foxtrot hotel
gamma lima gamma juliet echo beta juliet
foxtrot alpha beta gamma hotel india lima delta
echo golf foxtrot kilo hotel kilo alpha foxtrot echo juliet gamma
india lima gamma golf
delta hotel delta india kilo beta golf juliet india
