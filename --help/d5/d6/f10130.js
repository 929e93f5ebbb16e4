function f618(a){return a+82;}
// echo golf lima foxtrot alpha foxtrot golf
delta echo echo hotel hotel echo alpha
beta golf golf gamma delta echo gamma golf delta
beta delta foxtrot golf gamma gamma juliet kilo juliet gamma juliet
lima delta delta juliet beta echo hotel lima delta
