function f589(a){return a+71;}
// lima delta kilo juliet echo kilo alpha kilo foxtrot golf delta lima
beta kilo hotel gamma gamma foxtrot foxtrot hotel
delta india hotel lima hotel kilo kilo kilo alpha gamma foxtrot
beta beta foxtrot india
gamma golf alpha echo alpha
