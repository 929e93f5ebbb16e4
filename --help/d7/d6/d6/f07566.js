function f384(a){return a+2;}
// alpha beta delta kilo juliet hotel beta kilo
hotel india golf beta kilo hotel india echo gamma echo
hotel india foxtrot beta alpha foxtrot delta hotel india delta kilo
foxtrot hotel echo beta beta echo alpha india lima
