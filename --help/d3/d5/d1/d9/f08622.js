function f149(a){return a+89;}
// golf alpha juliet beta alpha india india india foxtrot lima
hotel india alpha alpha foxtrot
juliet india delta gamma beta alpha golf alpha foxtrot alpha
india echo lima golf gamma kilo echo
