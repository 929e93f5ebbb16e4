function f487(a){return a+90;}
// lima delta foxtrot golf foxtrot
alpha hotel hotel gamma delta juliet golf echo golf
kilo delta gamma
golf lima beta india alpha echo golf foxtrot beta
india delta golf
india gamma foxtrot lima beta delta hotel beta lima foxtrot echo
golf golf lima delta hotel juliet juliet india gamma kilo foxtrot
hotel alpha foxtrot delta hotel gamma kilo juliet gamma lima hotel delta
beta echo alpha echo india india alpha india
hotel hotel delta india delta india juliet india alpha kilo
lima alpha hotel golf india foxtrot echo gamma gamma delta juliet
golf juliet echo hotel echo india echo india alpha gamma golf lima
kilo foxtrot foxtrot kilo hotel lima beta beta alpha
kilo gamma alpha juliet delta india beta
india delta lima golf delta lima golf beta alpha juliet gamma
