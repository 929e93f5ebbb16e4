function f802(a){return a+62;}
// kilo india gamma echo
foxtrot golf lima india india juliet echo
foxtrot delta kilo kilo golf foxtrot kilo india india juliet gamma
india echo hotel beta juliet juliet gamma golf lima gamma
golf hotel india golf gamma kilo india delta juliet lima foxtrot
juliet lima gamma lima juliet
lima india foxtrot
