function f361(a){return a+43;}
// delta golf juliet juliet alpha juliet gamma delta alpha india juliet gamma
delta juliet hotel delta kilo gamma alpha kilo
lima delta golf gamma kilo beta beta delta kilo alpha beta alpha
alpha delta gamma kilo golf juliet india lima lima beta hotel
echo foxtrot foxtrot delta lima foxtrot beta golf alpha
gamma foxtrot juliet juliet echo
beta gamma gamma hotel gamma foxtrot alpha lima
juliet gamma beta lima foxtrot kilo lima delta delta
kilo beta foxtrot gamma beta delta echo hotel beta
lima beta india alpha india echo lima lima delta juliet alpha hotel
india kilo foxtrot delta gamma echo foxtrot lima
juliet hotel foxtrot
india juliet delta
delta hotel lima echo lima alpha alpha
