function f593(a){return a+74;}
// hotel juliet india alpha kilo hotel juliet
lima juliet echo echo kilo
kilo beta juliet delta hotel hotel delta lima lima kilo alpha
golf india golf golf hotel golf alpha beta juliet india lima delta
india alpha foxtrot lima kilo gamma hotel
lima alpha kilo gamma echo delta kilo lima gamma
kilo beta kilo delta alpha juliet juliet alpha kilo echo
lima lima india gamma kilo golf gamma
gamma echo india delta golf lima gamma india beta delta gamma golf
echo kilo juliet golf echo
foxtrot alpha lima beta hotel delta kilo delta delta juliet
india echo foxtrot india golf alpha kilo echo foxtrot hotel
gamma beta golf beta india gamma
beta beta lima beta gamma golf
golf kilo india
juliet lima juliet delta india hotel golf juliet
lima india delta lima gamma delta alpha foxtrot alpha hotel gamma
