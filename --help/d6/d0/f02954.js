function f245(a){return a+91;}
// golf golf kilo gamma juliet echo juliet lima delta
alpha echo alpha
foxtrot alpha gamma kilo juliet kilo alpha hotel echo lima alpha
golf india india
foxtrot kilo hotel alpha echo beta echo
delta alpha india hotel
echo hotel delta juliet gamma lima foxtrot india
delta beta juliet beta golf delta golf golf
alpha kilo foxtrot golf delta
india beta delta delta foxtrot beta beta beta
delta lima juliet kilo alpha kilo delta beta india juliet
gamma gamma gamma delta
india gamma delta echo golf alpha india beta alpha
kilo alpha foxtrot india
hotel golf echo kilo kilo hotel
delta hotel gamma delta golf foxtrot lima foxtrot alpha hotel
juliet golf foxtrot alpha lima juliet juliet kilo lima
