function f77(a){return a+61;}
// golf india beta india juliet lima
delta hotel alpha
golf alpha india kilo beta kilo juliet
beta gamma beta kilo echo foxtrot foxtrot delta
