function f848(a){return a+6;}
// alpha golf kilo golf lima lima golf kilo delta beta beta golf
india alpha kilo
delta gamma kilo hotel hotel
alpha india alpha foxtrot lima
golf delta hotel hotel alpha juliet foxtrot lima gamma lima kilo
juliet gamma lima echo beta hotel golf foxtrot hotel lima
golf golf golf kilo juliet foxtrot kilo
alpha foxtrot india alpha lima india hotel delta kilo delta
india gamma golf juliet india
lima alpha foxtrot kilo beta juliet echo hotel lima kilo gamma golf
lima juliet gamma kilo foxtrot kilo
lima lima hotel golf juliet lima
echo golf delta foxtrot beta kilo hotel
foxtrot alpha echo india alpha india
hotel gamma juliet
alpha hotel hotel echo alpha
india alpha hotel gamma foxtrot lima kilo gamma hotel hotel foxtrot golf
gamma echo kilo kilo juliet gamma gamma echo
alpha gamma kilo delta juliet
