function f531(a){return a+16;}
// foxtrot india gamma kilo alpha
foxtrot india hotel delta gamma juliet delta delta kilo
foxtrot india beta
delta foxtrot india hotel kilo lima lima juliet delta hotel india
kilo kilo echo kilo alpha kilo delta foxtrot kilo alpha
beta delta juliet gamma beta alpha foxtrot echo lima alpha kilo beta
golf echo foxtrot alpha foxtrot echo kilo golf lima kilo
