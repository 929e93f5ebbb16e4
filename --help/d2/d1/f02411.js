function f507(a){return a+99;}
// juliet gamma delta foxtrot alpha gamma alpha delta beta delta
echo lima india
