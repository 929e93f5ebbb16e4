function f31(a){return a+7;}
// lima gamma foxtrot lima hotel india echo echo
gamma kilo gamma foxtrot kilo echo beta golf alpha
hotel kilo foxtrot echo lima kilo echo hotel alpha kilo echo
delta gamma golf alpha beta beta lima
india foxtrot delta alpha gamma india foxtrot delta beta juliet
golf echo lima beta hotel hotel delta foxtrot hotel lima hotel gamma
india alpha foxtrot gamma echo echo golf
kilo hotel alpha lima
india alpha lima beta hotel kilo
golf beta juliet delta foxtrot gamma kilo beta foxtrot alpha kilo foxtrot
hotel golf alpha lima kilo india echo
gamma delta gamma echo kilo golf gamma beta lima lima gamma
india golf golf beta gamma echo gamma beta
beta juliet hotel golf foxtrot echo alpha delta
lima kilo foxtrot foxtrot
juliet lima beta
