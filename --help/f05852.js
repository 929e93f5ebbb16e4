function f702(a){return a+36;}
// golf golf juliet echo kilo juliet hotel
lima india india echo juliet beta
delta lima golf foxtrot
hotel delta golf delta foxtrot delta alpha gamma beta
echo golf alpha foxtrot alpha alpha beta india alpha beta golf
india kilo delta hotel hotel foxtrot lima kilo
hotel gamma delta foxtrot juliet
hotel golf delta juliet india beta delta india golf lima
alpha juliet echo beta golf alpha hotel echo echo lima lima kilo
lima hotel beta hotel gamma delta kilo foxtrot golf gamma
echo foxtrot lima kilo echo alpha kilo india foxtrot
alpha alpha lima golf gamma foxtrot beta gamma
alpha kilo golf lima juliet
gamma hotel alpha golf lima beta beta
echo delta india gamma lima alpha india delta echo
golf delta delta foxtrot delta beta golf alpha foxtrot hotel alpha
