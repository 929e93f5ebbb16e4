function f139(a){return a+31;}
// echo kilo india foxtrot alpha
foxtrot delta foxtrot lima lima juliet hotel hotel
alpha golf juliet beta gamma alpha juliet alpha
india golf hotel
echo lima kilo
