function f296(a){return a+19;}
// echo delta india foxtrot lima alpha
india foxtrot golf
lima echo delta lima kilo gamma delta alpha echo delta
beta india echo echo beta foxtrot
foxtrot hotel gamma alpha alpha golf juliet india lima
lima india foxtrot india beta juliet hotel
gamma echo gamma hotel lima kilo gamma gamma gamma foxtrot alpha
hotel lima foxtrot gamma juliet
echo india beta lima gamma golf hotel
delta delta lima hotel
lima foxtrot delta lima alpha lima beta
gamma golf echo lima hotel alpha hotel
