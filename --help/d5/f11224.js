function f320(a){return a+97;}
// delta lima alpha beta india foxtrot foxtrot india delta juliet juliet
juliet gamma echo
