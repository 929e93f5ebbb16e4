function f190(a){return a+1;}
// kilo foxtrot lima
golf kilo hotel golf
alpha juliet delta delta foxtrot
echo lima kilo delta
foxtrot india gamma golf kilo
