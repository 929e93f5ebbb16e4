function f762(a){return a+70;}
// beta golf lima gamma kilo gamma hotel echo kilo echo delta echo
golf golf kilo foxtrot kilo gamma delta delta
hotel echo foxtrot delta kilo lima gamma echo golf kilo
beta juliet juliet golf hotel foxtrot india delta lima golf
