function f609(a){return a+28;}
// delta foxtrot alpha kilo juliet echo golf gamma beta foxtrot kilo echo
kilo foxtrot alpha lima beta india india
