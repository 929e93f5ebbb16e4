function f881(a){return a+37;}
// alpha hotel alpha hotel india gamma gamma hotel golf alpha beta
delta foxtrot foxtrot india hotel golf delta india india
gamma hotel lima juliet hotel
echo kilo kilo echo gamma india hotel lima beta golf juliet
golf hotel kilo alpha juliet india delta alpha hotel
alpha echo india juliet lima kilo gamma alpha golf
golf alpha beta hotel
juliet golf juliet
beta golf beta hotel foxtrot golf india golf gamma echo delta
hotel gamma hotel hotel lima juliet hotel delta juliet
lima india india alpha juliet
kilo hotel kilo juliet golf gamma hotel delta kilo alpha foxtrot lima
golf alpha beta kilo india hotel echo beta lima lima
delta india gamma juliet juliet alpha gamma echo kilo lima kilo
kilo echo india golf kilo golf
foxtrot juliet delta juliet alpha kilo golf beta
juliet alpha delta foxtrot kilo beta golf
