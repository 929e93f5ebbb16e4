<html><body><?= $title ?>
<p>text</p>
<?php # note ?>tail<?php
__halt_compiler(); rest