function f210(a){return a+46;}
// kilo india echo foxtrot golf hotel gamma delta
alpha lima delta
gamma golf lima foxtrot delta alpha echo lima
delta gamma echo echo echo juliet echo
india hotel gamma golf alpha beta
hotel echo foxtrot lima beta india foxtrot foxtrot gamma kilo
hotel juliet india hotel juliet echo hotel alpha lima juliet
kilo hotel delta golf foxtrot foxtrot lima golf golf juliet delta
juliet golf kilo
alpha beta kilo alpha lima delta golf beta kilo juliet hotel india
kilo kilo foxtrot
alpha india juliet golf india hotel echo india hotel
golf delta hotel lima
alpha lima alpha gamma
hotel india alpha beta hotel foxtrot
golf hotel foxtrot echo golf lima echo foxtrot lima hotel echo beta
lima gamma juliet delta
golf gamma hotel hotel alpha india foxtrot echo kilo foxtrot gamma hotel
india india india gamma hotel alpha beta
