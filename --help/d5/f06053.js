function f582(a){return a+63;}
// lima foxtrot golf alpha beta india echo
golf juliet juliet echo alpha delta gamma alpha beta delta delta juliet
